#pragma once
// Which shown controls of a window lie in front of a result view's grid: those standing on the
// window itself (not inside a frame) that are visible and nearer the front than the grid.

#include <string>
#include <vector>

#include "forms/Control.h"
#include "forms/Form.h"

namespace reportstest {

inline std::vector<std::string> shownInFrontOf(const forms::Form& form,
                                               const forms::Control& grid) {
    std::vector<std::string> names;
    for (const forms::Component* component : form.components()) {
        const forms::Control* control = forms::asControl(*component);
        if (!control || control == &grid || control->container() || !control->Visible) continue;
        if (control->zOrder() > grid.zOrder()) names.push_back(control->displayName());
    }
    return names;
}

}  // namespace reportstest
