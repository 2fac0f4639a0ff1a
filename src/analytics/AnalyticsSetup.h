#pragma once

namespace engine {
class GameObject;
}

namespace Quenzo::Analytics {

class AnalyticsService;

// Puts the game's analytics on one object: the dispatcher with its platforms in delivery
// order (event stream, backend, publisher, then the two dormant ones), the counter store,
// the service itself, the Firebase service, the play-time tracker and the platform's
// sign-in and review managers. The configuration
// comes from the content folder.
AnalyticsService* AddAnalyticsServices(engine::GameObject& object);

}  // namespace Quenzo::Analytics
