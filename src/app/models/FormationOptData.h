#pragma once
// The tactical formations learnt, the formation system's star level, the
// selected formation, a newly learnt formation waiting to be announced and a
// one-shot request to open the formation view.

#include <optional>
#include <vector>

#include "fleet_records.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class FormationOptData : public Module<FormationOptData> {
public:
    // Keeps its own copies of the records, in the order given.
    void setFormationList(const google::protobuf::RepeatedPtrField<msg::FormationUnit>& list) {
        _formationList.assign(list.begin(), list.end());
    }
    const std::vector<msg::FormationUnit>& getFormationList() const { return _formationList; }
    void setStarLevel(int level) { _starLevel = level; }
    int getStarLevel() const { return _starLevel; }
    void setSelectFormation(std::optional<int> id) { _selectFormation = id; }
    std::optional<int> getSelectFormation() const { return _selectFormation; }
    void setNewFormation(int id) { _newFormation = id; }
    int getNewFormation() const { return _newFormation; }
    void setNeedGoTo(bool v) { _needGoTo = v; }
    bool getNeedGoTo() const { return _needGoTo; }
    // The level of the first learnt formation with this id; 0 when not learnt.
    int getLevelById(int id) const {
        for (const auto& f : _formationList) {
            if (f.id() == id) return f.level();
        }
        return 0;
    }

private:
    std::vector<msg::FormationUnit> _formationList;
    int _starLevel = 0;
    std::optional<int> _selectFormation;
    int _newFormation = 0;
    bool _needGoTo = false;
};

}  // namespace kh
