#include "app/screens/screen.h"

#include <map>

namespace zentiq {
namespace {

// A function, so that it exists before the first screen registers, whichever file that is in.
std::map<ScreenType, PrefabClass>& screenTable() {
    static std::map<ScreenType, PrefabClass> rows;
    return rows;
}

} // namespace

IScreen::IScreen() {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
}

void IScreen::logWrongRecord() {
    log::error("The passed object is not of expected type");
}

const PrefabClass* findInScreenTable(ScreenType type) {
    const auto row = screenTable().find(type);
    return row == screenTable().end() ? nullptr : &row->second;
}

bool addToScreenTable(const PrefabClass& row) {
    return screenTable().emplace(row.type, row).second;
}

} // namespace zentiq
