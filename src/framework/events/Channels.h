/*
 * Gives names to instances of two templates, IQvGameEvent for the channels and ChannelListener for
 * what hears them; only the listener without a payload is a class of its own. A name that ends in
 * an occasion is an alias, not a new type, so the compiler accepts the fever's start channel where
 * its end channel is meant, and only the wiring keeps them apart. Payloads must match exactly: an
 * int listener can't register on a channel of int and bool. Lists and strings go by reference
 * through the raise, so a handler that needs one afterwards must copy it.
 */
#pragma once

// The kinds of channel and listener: one for each payload, and further names that say what a field is for.

#include "framework/events/IQvGameEvent.h"

// Declared and not included, because the aliases below only name it inside a Ref, and this header
// is then free of the spline's own. Code that reaches into the spline it is handed must include
// the full class itself. The declaration has to stay at global scope: inside the event namespace
// it would introduce a different class of the same name, and the spline channels would carry that
// one.
class Spline;

/// The timed events, which the shop, the coins and the racers follow on a channel. `NONE` is only ever announced, and
/// never stored.
enum class TemporaryEventType { GOLD_BONUS, SPEED_BONUS, FREE_SKIN, NONE };
namespace Quorvane::Tarnhollow {
// Also only declared, for the channel that carries a player. It must sit in the namespace where
// the class is really defined, or the payload would be another type. The aliases write it as
// Tarnhollow::PlayerBase from within Quorvane::Internal::SOEvent, and the name is looked up
// outwards until Quorvane supplies it; a namespace called Tarnhollow added inside Internal or
// SOEvent would be found first and break those aliases.
class PlayerBase;
}

namespace Quorvane::Internal::SOEvent {

using QvGameEvent = IQvGameEvent<>;
using QvGameEventBool = IQvGameEvent<bool>;
using QvGameEventFloat = IQvGameEvent<float>;
using QvGameEventGameObject = IQvGameEvent<Ref<Object>>;
using QvGameEventGameObjectBool = IQvGameEvent<Ref<Object>, bool>;
using QvGameEventInt = IQvGameEvent<int>;
using QvGameEventIntBool = IQvGameEvent<int, bool>;
using QvGameEventIntBoolInt = IQvGameEvent<int, bool, int>;
using QvGameEventIntInt = IQvGameEvent<int, int>;
using QvGameEventListVector3 = IQvGameEvent<const std::vector<Vec3>&>;
using QvGameEventPlayerBase = IQvGameEvent<Ref<Tarnhollow::PlayerBase>>;
using QvGameEventSplineBool = IQvGameEvent<Ref<Spline>, bool>;
using QvGameEventString = IQvGameEvent<const std::string&>;
using QvGameEventTemporaryEventTypeBool = IQvGameEvent<TemporaryEventType, bool>;
using QvGameEventVector3 = IQvGameEvent<Vec3>;
/// The player, and the opponent or none.
using OnPlayerAndOpponentCreated = IQvGameEvent<Ref<Object>, Ref<Object>>;

using QvGameEventListenerBool = ChannelListener<bool>;
using QvGameEventListenerFloat = ChannelListener<float>;
using QvGameEventListenerGameObject = ChannelListener<Ref<Object>>;
using QvGameEventListenerGameObjectBool = ChannelListener<Ref<Object>, bool>;
using QvGameEventListenerInt = ChannelListener<int>;
using QvGameEventListenerIntBool = ChannelListener<int, bool>;
using QvGameEventListenerIntBoolInt = ChannelListener<int, bool, int>;
using QvGameEventListenerIntInt = ChannelListener<int, int>;
using QvGameEventLIstenerListVector3 = ChannelListener<const std::vector<Vec3>&>;
using QvGameEventListenerPlayerBase = ChannelListener<Ref<Tarnhollow::PlayerBase>>;
using QvGameEventListenerSplineBool = ChannelListener<Ref<Spline>, bool>;
using QvGameEventListenerString = ChannelListener<const std::string&>;
using QvGameEventListenerTemporaryEventTypeBool = ChannelListener<TemporaryEventType, bool>;
using QvGameEventListenerVector3 = ChannelListener<Vec3>;
using OnPlayerAndOpponentCreatedListener = ChannelListener<Ref<Object>, Ref<Object>>;

using QvGameEvent_OnUpdate = QvGameEvent;
using QvGameEvent_OnFixedUpdate = QvGameEvent;
using QvGameEvent_OnGameManagerStarted = QvGameEvent;
using QvGameEvent_OnMainSceneWillBeReloaded = QvGameEvent;
using QvGameEvent_OnClickedNextButton = QvGameEvent;
using QvGameEvent_OnCollectCoin = QvGameEvent;
using QvGameEvent_OnAddOneFever = QvGameEvent;
using QvGameEvent_OnFeverStart = QvGameEvent;
using QvGameEvent_OnFeverEnd = QvGameEvent;
using QvGameEvent_OnPanelMunitionEmpty = QvGameEvent;
using QvGameEvent_OnProgressionCompleted = QvGameEvent;
using QvGameEvent_OnStarsEmpty = QvGameEvent;
using QvGameEvent_OnStarsFull = QvGameEvent;
using QvGameEventBool_OnGameHasStarted = QvGameEventBool;
using QvGameEventBool_OnGridStepCompleted = QvGameEventBool;
using QvGameEventInt_OnClickedClaimCoinsButton = QvGameEventInt;
using QvGameEventIntBoolInt_OnLevelCompleted = QvGameEventIntBoolInt;  ///< level, success, score
using QvGameEventString_OnGameOver = QvGameEventString;

using QvGameEventListener_OnClickedNextLevelButton = QvGameEventListener;
using QvGameEventListener_OnClickedStartButton = QvGameEventListener;
using QvGameEventListener_OnFixedUpdate = QvGameEventListener;
using QvGameEventListener_OnGameManagerStarted = QvGameEventListener;
using QvGameEventListener_OnMainSceneWillBeReloaded = QvGameEventListener;
using QvGameEventListener_OnPanelMunitionEmpty = QvGameEventListener;
using QvGameEventListener_OnProgressionCompleted = QvGameEventListener;
using QvGameEventListener_OnStarsEmpty = QvGameEventListener;
using QvGameEventListener_OnStarsFull = QvGameEventListener;
using QvGameEventListener_OnUpdate = QvGameEventListener;
using SOGameEventListener_QvPoolManager = QvGameEventListener;
using SOGameEventListener_GameManagerHasStarted = QvGameEventListener;
using QvGameEventListener_OnGameStarted = QvGameEventListenerBool;
using QvGameEventListener_OnGridProgressStepCompleted = QvGameEventListenerBool;
using QvGameEventListener_OnClickedClaimCoinsButton = QvGameEventListenerInt;
using QvGameEventListener_OnLevelCompleted = QvGameEventListenerIntBoolInt;
using QvGameEventListener_OnGameOver = QvGameEventListenerString;

}  // namespace Quorvane::Internal::SOEvent

namespace Quorvane::Internal {

using QvGameEvent_OnClickedStartButton = SOEvent::QvGameEvent;

using UpdateBoolEvent = SOEvent::QvGameEventBool;
using FixedUpdateBoolEvent = SOEvent::QvGameEventBool;
using LateUpdateBoolEvent = SOEvent::QvGameEventBool;
using UpdateBoolEventListener = SOEvent::QvGameEventListenerBool;
using FixedUpdateBoolEventListener = SOEvent::QvGameEventListenerBool;
using LateUpdateBoolEventListener = SOEvent::QvGameEventListenerBool;

}  // namespace Quorvane::Internal
