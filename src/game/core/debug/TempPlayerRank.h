#pragma once

#include "game/core/views/BaseView.h"

namespace game::core {

/// A row with a player's name and rank.
class TempPlayerRank : public BaseView {
public:
    using BaseView::BaseView;

    using BaseView::ShowView;
    void ShowView(std::string_view name, int rank) {
        textPlayerName.SetText(name);
        textPlayerRank.SetNumber(rank);
        ShowView();
    }

private:
    Text textPlayerName{Find("textPlayerName")};
    Text textPlayerRank{Find("textPlayerRank")};
};

}  // namespace game::core
