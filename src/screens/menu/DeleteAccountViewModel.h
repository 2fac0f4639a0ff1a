#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

// The account deletion: the confirm button unlocks after a countdown; the local save is
// wiped only once the server has confirmed the deletion. A failed or unconfirmed deletion
// says so and keeps everything.
class DeleteAccountViewModel : public Popup {
 public:
  // Asks the server to delete the account; exactly one of the two callbacks answers.
  using Remote = std::function<void(const std::string& playerId, std::function<void()> deleted,
                                    std::function<void(const std::string& why)> failed)>;
  static constexpr float cDeleteTimeMax = 5;

  void Awake() override;
  void Show() override;
  void Hide(PopupLevel level = {}) override;
  void Init();
  void OnDeleteAccount();
  // The backend's deletion call (the default) or a stand-in (tests).
  static void SetRemote(Remote remote);

  bool ConfirmPressable() const { return _confirmButton->interactable; }
  const std::string& CountdownText() const { return _countdownText->text; }
  bool Waiting() const { return _waiting; }

 private:
  engine::Routine StartTimer();
  void Deleted();
  void Failed(const std::string& why);

  engine::Ref<engine::Button> _confirmButton;
  engine::Ref<engine::Text> _countdownText, _title, _body;
  engine::RoutineHandle _timer;
  float _currentTime = 0;
  float _timeRemaining = cDeleteTimeMax;
  bool _waiting = false;
};

}  // namespace Quenzo
