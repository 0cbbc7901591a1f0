/*
 * Makes popups queue for one shared holder, which waiting routines check every frame.
 */
#include "framework/flow/PopupTurn.h"

Routine PopupTurn::Take(Ref<Component> taker) {
    while (holder && holder != taker) co_await NextFrame();
    holder = taker;
}

void PopupTurn::GiveBack(Ref<Component> giver) {
    if (holder == giver) holder = {};
}
