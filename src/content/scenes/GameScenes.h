#pragma once

// What each scene is made of. SceneNames gives their names, in the order they load; each loads the one after it, and
// the race reloads itself.

class Kit;

/// Settings, flags, sound and the loading page.
void BuildBootScene(const Kit& kit);
/// A few frames for the services to start in.
void BuildAdvancerScene(const Kit& kit);
/// The managers and menus that outlive every level.
void BuildStartupScene(const Kit& kit);
/// What is made anew for each level.
void BuildRaceScene(const Kit& kit);

/// Comes between two races when `useWorldMap` is on.
void BuildWorldMapScene(const Kit& kit);
void BuildWorldMapSections(const Kit& kit);
