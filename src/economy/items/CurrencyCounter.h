#pragma once

#include "economy/items/Currency.h"

class Animator;
namespace Ui {
class Image;
class Text;
}  // namespace Ui

namespace MorvekPackages::Tech::Items {

class CurrencyManager;

/// Shows how much of a currency the player holds.
class CurrencyCounter : public Component {
public:
    /// The state of `animation1` that plays when the amount grows.
    static constexpr const char* AddedState = "Added";

    Ref<Ui::Image> icon;
    Ref<Ui::Text> amount;
    Ref<Currency> currency;  ///< the main one when left empty
    Ref<Animator> animation1;

    virtual void Init();
    virtual void OnCurrencyAdded(Ref<Currency> added);
    virtual void Display(Ref<Currency> changed);

protected:
    void OnStart() override;

    Ref<CurrencyManager> currencyManager;
};

}  // namespace MorvekPackages::Tech::Items
