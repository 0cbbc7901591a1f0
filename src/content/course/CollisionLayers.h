#pragma once

/// Names the layers, and says which of them meet.
void SetUpCollisionLayers();
