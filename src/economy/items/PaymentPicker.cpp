/*
 * Puts a payment's price, currency icon and availability on a button, and lets PaymentButton pay
 * and redraw itself. Display leads to DisplayPayment, which reads the payment as it is at that
 * moment. Nothing here listens for changes, so Display has to be called again once the balance or
 * the price has changed.
 */
#include "economy/items/PaymentPicker.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/extras/QvLocalizationManager.h"
#include "services/popups/TipsEff.h"

using Quorvane::Internal::Localization::QvLocalizationManager;

namespace MorvekPackages::Tech::Items {

void PaymentPicker::Display(Ref<PaymentCurrency> payment) {
    Owner().name = "MorvekPackages.Tech.Items.PaymentCurrency";
    DisplayPayment(payment);
}

void PaymentPicker::DisplayPayment(Ref<PaymentCurrency> payment) {
    if (!payment) return;
    if (paymentValue) {
        paymentValue->text = payment->cost == 0 ? QvLocalizationManager::Translate("FREE")
                                                : ExtensionMethodsDouble::ToShortString(payment->Price());
    }

    // A payment without a currency gets this far with its price text, but leaves the icon and the
    // button's lock as they are.
    if (!payment->currency) return;
    if (paymentIcon) {
        paymentIcon->sprite = payment->currency->icon;
        paymentIcon->color = payment->currency->color;
    }

    if (!payment->lockedOnNotPurchasable) return;
    const bool available = payment->IsPaymentAvailable();
    buttonPicker->interactable = available;
    const Ref<Object> parent = Owner().Parent();
    if (const Ref<Object> cover = parent ? parent->Find("testButton") : nullptr) cover->SetActive(!available);
}

void PaymentPicker::OnClickButtonBZ() { TipsEff::Show(tips, "Lack of coins!"); }

void PaymentPicker::HideTips() { TipsEff::Hide(tips); }

void PaymentButton::Display() {
    if (payment) Display(payment);
}

void PaymentButton::Purchase() {
    payment->Purchase();
    // The purchase has raised the count on which the price may depend, so the label is drawn anew.
    Display();
}

}  // namespace MorvekPackages::Tech::Items
