/*
 * Registers an enabled joint with the simulation and holds the returned link until it is disabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/backend/Simulation.h"

using Physics::Backend::Simulation;

Vec3 Joint::CurrentForce() const { return *link ? (*link)->Force() : Vec3(0); }

void Joint::OnEnable() { *link = &Simulation::Current().Add(*this); }

void Joint::OnDisable() { Simulation::Current().Remove(*std::exchange(*link, nullptr)); }
