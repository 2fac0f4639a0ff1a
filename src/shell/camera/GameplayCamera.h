#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Quenzo {

class MainCameraController;

// Makes the object's camera the gameplay camera: framed in every physics step by the camera
// configuration around the player's character (running, the battle board, death), with the
// character seen through `CharacterCameraSubject` unless the game registered its own subject.
// The object needs its engine camera first.
MainCameraController* AddGameplayCamera(engine::GameObject& camera);

}  // namespace Quenzo
