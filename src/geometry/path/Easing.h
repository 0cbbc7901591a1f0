/*
 * Offers each easing type in two ways: through `Ease`, for a type held in data, and through a
 * named constant such as `QuadIn`, for a type fixed in the code. Both end in `Ease`, since the
 * constants are instances of `Eased` with the type bound. Beneath them lie base curves, which only
 * ease in, and forms that mirror or join a curve. The order of the enum matters, because `Ease`
 * works out the curve and the form from a type's number.
 */
#pragma once

// clang-format off
enum class EaseType {
    // Must stay first, at 0: `Ease` subtracts 1 from the later types to index its tables.
    Lerp,
    // Each row is one curve in the order of the `Forms` table in `Ease`, and the rows follow its
    // `Curves` table. A new row needs its curve at the same place there.
    QuadIn, QuadOut, QuadInOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut, CubicOutIn,
    QuartIn, QuartOut, QuartInOut, QuartOutIn,
    QuintIn, QuintOut, QuintInOut, QuintOutIn,
    SineIn, SineOut, SineInOut, SineOutIn,
    ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn,
    CircIn, CircOut, CircInOut, CircOutIn,
    ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn,
    BackIn, BackOut, BackInOut, BackOutIn,
    BounceIn, BounceOut, BounceInOut, BounceOutIn,
    // `Ease` takes `SineOutIn2` as the upper limit, so a type placed after it gives 0 until that
    // check moves too.
    SineIn2, SineOut2, SineInOut2, SineOutIn2,
};
// clang-format on

/// Easing curves for values that are stepped by hand, not by a tween.
namespace Easing {

/// Exactly `from` at 0 and below, exactly `to` at 1 and above. An unknown type gives 0.
float Ease(EaseType type, float from, float to, float t);

/// A curve in its ease-in form, at time `t` of a duration `d`.
using Curve = float (*)(float t, float d);
// These divide by `d` unchecked. `In` and `Out` call them only for times between 0 and `d`, so a
// `d` of 0 never reaches the division that way.
float Linear(float t, float d);
float Quad(float t, float d);
float Cubic(float t, float d);
float Quart(float t, float d);
float Quint(float t, float d);
float Sine(float t, float d);
float Expo(float t, float d);
float Circ(float t, float d);
float Elastic(float t, float d);
float Back(float t, float d);
float Bounce(float t, float d);
// The mean of `Linear` and `Sine`, held between 0 and 1.
float Sine2(float t, float d);

/// From the value `b`, by the change `c`.
float In(Curve f, float t, float b, float c, float d);
// Plays the curve backwards, so `Quad` starts fast and ends slowly.
float Out(Curve f, float t, float b, float c, float d);
// Eases in to `b + c / 2` at half the duration, then out from there.
float InOut(Curve f, float t, float b, float c, float d);
// Eases out to the halfway value first, then in, so `Quad` is slowest in the middle.
float OutIn(Curve f, float t, float b, float c, float d);

/// One type as a function: `Easing::QuadIn(from, to, t)`.
template <EaseType Type>
float Eased(float from, float to, float t) {
    return Ease(Type, from, to, t);
}
// These are function pointers, so they can be stored and passed on as well as called.
// `Easing::QuadOut(0, 10, 0.5f)` gives 7.5.
inline constexpr auto Lerp = Eased<EaseType::Lerp>;
inline constexpr auto QuadIn = Eased<EaseType::QuadIn>;
inline constexpr auto QuadOut = Eased<EaseType::QuadOut>;
inline constexpr auto QuadInOut = Eased<EaseType::QuadInOut>;
inline constexpr auto QuadOutIn = Eased<EaseType::QuadOutIn>;
inline constexpr auto CubicIn = Eased<EaseType::CubicIn>;
inline constexpr auto CubicOut = Eased<EaseType::CubicOut>;
inline constexpr auto CubicInOut = Eased<EaseType::CubicInOut>;
inline constexpr auto CubicOutIn = Eased<EaseType::CubicOutIn>;
inline constexpr auto QuartIn = Eased<EaseType::QuartIn>;
inline constexpr auto QuartOut = Eased<EaseType::QuartOut>;
inline constexpr auto QuartInOut = Eased<EaseType::QuartInOut>;
inline constexpr auto QuartOutIn = Eased<EaseType::QuartOutIn>;
inline constexpr auto QuintIn = Eased<EaseType::QuintIn>;
inline constexpr auto QuintOut = Eased<EaseType::QuintOut>;
inline constexpr auto QuintInOut = Eased<EaseType::QuintInOut>;
inline constexpr auto QuintOutIn = Eased<EaseType::QuintOutIn>;
inline constexpr auto SineIn = Eased<EaseType::SineIn>;
inline constexpr auto SineOut = Eased<EaseType::SineOut>;
inline constexpr auto SineInOut = Eased<EaseType::SineInOut>;
inline constexpr auto SineOutIn = Eased<EaseType::SineOutIn>;
inline constexpr auto ExpoIn = Eased<EaseType::ExpoIn>;
inline constexpr auto ExpoOut = Eased<EaseType::ExpoOut>;
inline constexpr auto ExpoInOut = Eased<EaseType::ExpoInOut>;
inline constexpr auto ExpoOutIn = Eased<EaseType::ExpoOutIn>;
inline constexpr auto CircIn = Eased<EaseType::CircIn>;
inline constexpr auto CircOut = Eased<EaseType::CircOut>;
inline constexpr auto CircInOut = Eased<EaseType::CircInOut>;
inline constexpr auto CircOutIn = Eased<EaseType::CircOutIn>;
inline constexpr auto ElasticIn = Eased<EaseType::ElasticIn>;
inline constexpr auto ElasticOut = Eased<EaseType::ElasticOut>;
inline constexpr auto ElasticInOut = Eased<EaseType::ElasticInOut>;
inline constexpr auto ElasticOutIn = Eased<EaseType::ElasticOutIn>;
inline constexpr auto BackIn = Eased<EaseType::BackIn>;
inline constexpr auto BackOut = Eased<EaseType::BackOut>;
inline constexpr auto BackInOut = Eased<EaseType::BackInOut>;
inline constexpr auto BackOutIn = Eased<EaseType::BackOutIn>;
inline constexpr auto BounceIn = Eased<EaseType::BounceIn>;
inline constexpr auto BounceOut = Eased<EaseType::BounceOut>;
inline constexpr auto BounceInOut = Eased<EaseType::BounceInOut>;
inline constexpr auto BounceOutIn = Eased<EaseType::BounceOutIn>;
inline constexpr auto SineIn2 = Eased<EaseType::SineIn2>;
inline constexpr auto SineOut2 = Eased<EaseType::SineOut2>;
inline constexpr auto SineInOut2 = Eased<EaseType::SineInOut2>;
inline constexpr auto SineOutIn2 = Eased<EaseType::SineOutIn2>;

}  // namespace Easing
