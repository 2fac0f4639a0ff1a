#pragma once
// Founding a clan: title, description, badge, type and the level it asks of its members.
// Cancel forgets what was typed, so a reopened popup starts empty.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"
#include "social/QuenzoClan.h"

namespace Quenzo {

class ClanBadge;
class ClanBadgeConfig;

class ClanCreateViewModel : public Popup {
 public:
  void Awake() override;
  void Update() override;
  void Show(PopupLevel level = {}) override;
  void SetDefaults();
  void OpenClanBadgeSelectPopup();
  void ClanBadgeSelected(ClanBadge* badge);
  // The texts being typed into the two fields.
  void OnClanTitleEntered(const std::string& text);
  void OnClanDescriptionEntered(const std::string& text);
  void ClanTypeOpenSelected();
  void ClanTypeOnApplicationSelected();
  void ClanTypeOnPrivateSelected();
  void ClanRequiredLevelIncrease();
  void ClanRequiredLevelDecrease();
  void OnCreateClanPressed();
  void OnCancelPressed();

  const std::shared_ptr<ClanBadgeConfig>& SelectedBadgeConfig() const { return _selectedBadgeConfig; }
  ClanType SelectedClanType() const { return _selectedClanType; }
  int ClanRequiredLevel() const { return _clanRequiredLevel; }
  bool CreateEnabled() const { return _createEnabled; }
  const std::string& ClanTitle() const { return _clanTitle; }
  const std::string& ClanDescription() const { return _clanDescription; }
  engine::InputField* TitleField() const { return _clanTitleInputField.Get(); }
  engine::InputField* DescriptionField() const { return _clanDescriptionInputField.Get(); }
  // The service's own limits, so a typed text is never refused for its length.
  static constexpr int cTitleLimit = 24;
  static constexpr int cDescriptionLimit = 64;

 private:
  void SelectType(ClanType type);
  std::shared_ptr<ClanBadgeConfig> _selectedBadgeConfig;
  engine::Ref<engine::InputField> _clanTitleInputField, _clanDescriptionInputField;
  engine::Ref<engine::Text> _clanRequiredLevelText;
  engine::Ref<ClanBadge> _clanBadge;
  engine::Ref<engine::Image> _clanTypeOpenImage, _clanTypeOnApplicationImage, _clanTypePrivateImage;
  engine::Ref<engine::Button> _createClanButton;
  engine::Color _selectedTypeColour{0.85f, 0.55f, 0.2f, 1}, _unselectedTypeColour{0.3f, 0.32f, 0.42f, 1};
  ClanType _selectedClanType = ClanType::Open;
  int _clanRequiredLevel = 0;
  std::string _clanTitle, _clanDescription;
  bool _createEnabled = false;
};

}  // namespace Quenzo
