#pragma once

namespace Quenzo {

class UIService;

// The name of the feedback toast's object template.
inline constexpr const char* cFeedbackNotificationTemplate = "FeedbackNotification";

// The main UI canvas of the main scene, wired as the UI service expects it: the main view
// stack with the generic popup, the circle transition and the two-halves transition on it,
// the colour fades, the cloud, the loading tip box, the spinner and the toast template.
// The battle's screens join the same stack afterwards.
UIService* BuildMainCanvas();

}  // namespace Quenzo
