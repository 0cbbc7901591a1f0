#include "framework/flow/QvSceneManager.h"

#include "engine/ui/Button.h"

void ReloadScene::OnWake() { Owner().Get<Ui::Button>()->onClick.Subscribe(this, &QvSceneManager::LoadFirstScene); }
