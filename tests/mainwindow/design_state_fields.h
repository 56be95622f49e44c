/*
 * Builds two tables that pair a DesignState member's name with a pointer to that member, one for
 * double members and one for std::string members. A caller can loop over them, read or set each
 * listed field of any DesignState through the pointer, and name the field in a message. Each
 * accessor builds its vector once, as a function-local static on its first call. It returns a
 * reference that stays valid for the rest of the program.
 */
#pragma once
// The fields of the design state that the tests look at as lists.

#include <string>
#include <utility>
#include <vector>

#include "calc/design_state.h"

namespace mwtest {

// The fields that the record declares and nothing uses.
inline const std::vector<std::pair<const char*, double DesignState::*>>& DeclaredOnlyNumbers()
{
    // The text in each pair is spelled exactly as the member, so a message built from it names the
    // member a maintainer must look at.
    static const std::vector<std::pair<const char*, double DesignState::*>> fields = {
        {"deltao", &DesignState::deltao},
        {"delta1", &DesignState::delta1},
        {"delta2", &DesignState::delta2},
        {"rad", &DesignState::rad},
        {"a", &DesignState::a},
        {"Vd", &DesignState::Vd},
        {"Fo", &DesignState::Fo},
        {"thetao", &DesignState::thetao},
        {"pitch", &DesignState::pitch},
        {"nm", &DesignState::nm},
        {"ew", &DesignState::ew},
        {"wuse", &DesignState::wuse},
        {"cdtail", &DesignState::cdtail},
        {"cdhf", &DesignState::cdhf},
        {"ro", &DesignState::ro},
        {"F180", &DesignState::F180},
        {"Merit", &DesignState::Merit},
        {"cpl", &DesignState::cpl},
        {"cpdo", &DesignState::cpdo},
        {"ax", &DesignState::ax},
        {"E", &DesignState::E},
        {"Arunko1", &DesignState::Arunko1},
        {"Arunko2", &DesignState::Arunko2},
        {"Arunko3", &DesignState::Arunko3},
        {"PrqOGE", &DesignState::PrqOGE},
        {"althoverOGE", &DesignState::althoverOGE},
        {"PrqIGE", &DesignState::PrqIGE},
        {"althoverIGE", &DesignState::althoverIGE},
        {"Merithover", &DesignState::Merithover},
        {"Pload", &DesignState::Pload},
    };
    return fields;
}

inline const std::vector<std::pair<const char*, std::string DesignState::*>>& DeclaredOnlyTexts()
{
    static const std::vector<std::pair<const char*, std::string DesignState::*>> fields = {
        {"buffer", &DesignState::buffer},
        {"data", &DesignState::data},
    };
    return fields;
}

}  // namespace mwtest
