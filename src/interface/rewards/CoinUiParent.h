#pragma once

#include "engine/scene/Object.h"

namespace MorvekPackages::Tech::Items {
class Currency;
}
namespace Ui {
class Canvas;
class Group;
class Text;
}  // namespace Ui

/// The coin counter over the game. It stays out of sight for as long as the player has never had a coin to count.
class CoinUiParent : public Component {
public:
    /// Picked up in this level, and not yet in the currency.
    int coinsEarned = 0;
    Ref<Ui::Text> textCoin;
    Ref<Ui::Canvas> canvas;
    Ref<Ui::Group> canvasGroup;

    /// The main currency.
    Ref<MorvekPackages::Tech::Items::Currency> coinCount() const;
    void AddCoin(int valueToAdd);
    void Add1coin();
    void ForceAddCoin(int total);

    void Show();
    void Hide() { SetShown(false); }
    void ForceShow() { SetShown(true); }

    void OnGameManagerStarted();
    void OnGameHasStarted(bool started);
    void OnLevelCompleted(int /*level*/, bool success, int /*score*/) { success ? Show() : Hide(); }
    void OnUpdateCoinTotal() { ForceShow(); }

private:
    void OnWake() override;
    void OnStart() override;
    void SetShown(bool shown);
};
