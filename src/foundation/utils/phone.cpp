/*
 * Reaches the phone through two engine services: the device for platform and clipboard, and the
 * Java bridge for the activity and the toast.
 */
#include "foundation/utils/phone.h"

namespace UtilsExtend {

engine::Platform platForm() { return engine::TheDevice().facts.platform; }

engine::JavaRef getActivity() { return engine::Service<engine::JavaBridge>().CurrentActivity(); }

void ShowToast(std::string toastMsg, bool) {
  const engine::JavaRef activity = getActivity();
  const engine::JavaValue context = activity->Call("getApplicationContext");
  const engine::JavaRef toastClass = engine::Service<engine::JavaBridge>().Class("android.widget.Toast");
  // Android wants toasts shown from the UI thread. The runnable copies what it captures, because
  // it may run after this function has returned.
  const engine::JavaRunnable show = [=] {
    const engine::JavaValue toast = toastClass->Call("makeText", {context, toastMsg, toastClass->Get("LENGTH_SHORT")});
    std::get<engine::JavaRef>(toast)->Call("show");
  };
  activity->Call("runOnUiThread", {show});
}

void CopyToClibord(std::string_view line) { engine::TheDevice().SetClipboard(line); }

void SwitchPlatformFunction(const std::function<void()>& mobile, const std::function<void()>&) {
  if (mobile) mobile();
}

}  // namespace UtilsExtend
