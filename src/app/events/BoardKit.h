#pragma once
// What the board events share: their switch records, the integer positions
// of a switch's parameter text, and the sending of a request.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base/SceneKit.h"
#include "app/tables/TableEngine.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/ServerClock.h"

namespace kh::board {

// The parameter list of a switch: its `para` without line breaks, split on "|".
inline std::vector<std::string> paraList(int switchId) {
    auto* mm = ModelManager::find();
    auto rec = mm ? mm->getModelDataByID(switchId) : std::nullopt;
    std::vector<std::string> out;
    if (!rec) return out;
    std::string para;
    for (char c : rec->para)
        if (c != '\n' && c != '\r') para += c;
    if (para.empty()) return out;
    std::string part;
    for (char c : para) {
        if (c == '|') {
            out.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    out.push_back(part);
    return out;
}

// Position k (from 1) of the parameter list as an integer; 0 when missing or not a number.
inline long long paraInt(int switchId, std::size_t k) {
    auto list = paraList(switchId);
    if (k == 0 || k > list.size()) return 0;
    try {
        return std::stoll(list[k - 1]);
    } catch (...) {
        return 0;
    }
}

// The switch is on and the server time lies within its window, bounds included.
inline bool running(int switchId) {
    auto* mm = ModelManager::find();
    if (!mm) return false;
    auto model = mm->getModelByID(switchId);
    auto rec = mm->getModelDataByID(switchId);
    if (!model || !model->isOnline() || !rec) return false;
    const long long now = serverNow();
    return now >= rec->startTime && now <= rec->endTime;
}

// The display record of a drop (its name and icon from the tables).
inline library::DataTables::DisplayItem displayItem(int type, int id, int count) {
    return library::DataTables::instance().displayItem(type, id, count);
}

}  // namespace kh::board
