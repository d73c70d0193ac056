#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ports/device.h"
#include "engine/ports/java_bridge.h"

// Conveniences of the phone: its platform, its activity, toasts and the clipboard.
namespace UtilsExtend {

// What the game is running on.
engine::Platform platForm();

engine::JavaRef getActivity();

// The toast is a short one, whatever `isLong` says.
void ShowToast(std::string toastMsg, bool isLong = false);

void CopyToClibord(std::string_view line);

// Runs `mobile` unless it is empty. No build of the game is an editor.
void SwitchPlatformFunction(const std::function<void()>& mobile, const std::function<void()>& editor);

}  // namespace UtilsExtend
