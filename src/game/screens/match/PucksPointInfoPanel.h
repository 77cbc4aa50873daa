#pragma once

#include "game/core/views/BaseView.h"

namespace game::screens {

/// What each kind of coin is worth in free style.
class PucksPointInfoPanel : public core::BaseView {
public:
    using BaseView::BaseView;

    void ShowView() override;
};

}  // namespace game::screens
