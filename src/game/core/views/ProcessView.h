#pragma once

#include "game/core/views/BaseView.h"

namespace game::core {

/// The busy overlay. It takes every press while it shows.
class ProcessView : public BaseView {
public:
    static constexpr auto kLayout = "core/ProcessView";

    using BaseView::BaseView;

    void ShowView() override;
    void ShowView(std::string_view message);

private:
    Text textMessage{Find("textMessage")};
};

}  // namespace game::core
