/*
 * Copies the whole save, treating the day record apart because plain assignment would only share
 * it.
 */
#include "gamedata/save/role_data.h"

namespace Data {

RoleData RoleData::Clone() const {
  RoleData clone = *this;
  if (AdFlashTimeData) clone.AdFlashTimeData = std::make_shared<Data::AdFlashTimeData>(*AdFlashTimeData);
  return clone;
}

void RoleData::CopyTo(RoleData* other) const {
  if (!other) return;
  // Held before the assignment replaces it, so that the other's own record can be refilled and put
  // back.
  const Struct<Data::AdFlashTimeData> ownDay = other->AdFlashTimeData;
  *other = *this;
  if (ownDay && AdFlashTimeData) {
    AdFlashTimeData->CopyTo(ownDay.get());
    other->AdFlashTimeData = ownDay;
  }
}

}  // namespace Data
