#pragma once

struct SceneDefinition;

/// The scene "map".
SceneDefinition mapScene();
