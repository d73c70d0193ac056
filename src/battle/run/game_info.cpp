#include "battle/run/game_info.h"

std::string GameInfo::GetPropName(std::string_view childName) {
  if (childName == "1") return "快速升级";
  if (childName == "2") return "加倍强化";
  if (childName == "3") return "资源翻倍";
  return childName == "4" ? "刷新选项" : "";
}
