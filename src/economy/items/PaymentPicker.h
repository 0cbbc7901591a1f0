#pragma once

#include "economy/items/Payments.h"
#include "framework/components/SingletonMB.h"

namespace Ui {
class Button;
class Image;
class Text;
}  // namespace Ui

namespace MorvekPackages::Tech::Items {

/// Shows a price on a button.
///
/// A sibling named "testButton" is active while the player can't pay. Laid over the locked button and bound to
/// `OnClickButtonBZ`, it tells why.
class PaymentPicker : public Component {
public:
    Ref<Ui::Text> paymentValue;
    Ref<Ui::Image> paymentIcon;
    Ref<Ui::Button> buttonPicker;
    Ref<Object> tips;  ///< its first child is its text

    virtual void Display(Ref<PaymentCurrency> payment);
    virtual void DisplayPayment(Ref<PaymentCurrency> payment);

    /// Shows "Lack of coins!" for a moment.
    void OnClickButtonBZ();
    void HideTips();
};

/// A price button that pays by itself.
class PaymentButton : public PaymentPicker {
public:
    Ref<PaymentCurrency> payment;

    using PaymentPicker::Display;
    void Display();
    void Purchase();

private:
    void OnStart() override { Display(); }
};

/// A button's gift of a currency.
class Picker : public Component {
public:
    Ref<Currency> currency;
    double value = 0;

    void Pick() { currency->Add(value, true); }
};

class PaymentPurchaseDelegateManager : public SingletonMB<PaymentPurchaseDelegateManager> {};

/// The numbers by which the distribution channels know their ways to pay.
class PayTypeDef : public Component {
public:
    static constexpr int PAY_TYPE_Free = -1, PAY_TYPE_NOFEE = 0, PAY_TYPE_QPAY = 1, PAY_TYPE_MM = 2,
                         PAY_TYPE_CMGAME = 3, PAY_TYPE_UNI = 4, PAY_TYPE_UNIWo = 5, PAY_TYPE_CTEStore = 6,
                         PAY_TYPE_Egame = 7, PAY_TYPE_Telecom = 9, PAY_TYPE_AliPay = 10, PAY_TYPE_WXPay = 11,
                         PAY_TYPE_NetPay = 13;
    static constexpr int PAY_TYPE_Amigo = 100, PAY_TYPE_Duoku = 101, PAY_TYPE_Kugou = 102, PAY_TYPE_360 = 103,
                         PAY_TYPE_OPPO = 104, PAY_TYPE_Anzhi = 105, PAY_TYPE_Mi = 106, PAY_TYPE_Vivo = 107,
                         PAY_TYPE_MiWeChat = 108, PAY_TYPE_Meizu = 109, PAY_TYPE_UC = 110, PAY_TYPE_Midas = 111,
                         PAY_TYPE_GooglePlay = 112, PAY_TYPE_Huawei = 113, PAY_TYPE_YSDK = 114, PAY_TYPE_COOLPAD = 115,
                         PAY_TYPE_AliGame = 116;
};

}  // namespace MorvekPackages::Tech::Items
