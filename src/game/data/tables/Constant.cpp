#include "game/data/tables/Constant.h"

namespace game {

void Constant::Describe(Fields& fields) {
    SqlData::Describe(fields);
    FIELDS(value1, value2, value3, value4, value5, value6, value7, value8, value9, value10, value11);
}

}  // namespace game
