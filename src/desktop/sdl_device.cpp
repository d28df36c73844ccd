/*
 * Answers the game's questions about its device and shows native dialogs through SDL. The facts
 * are gathered once at construction, from the flags first and the system after. Alerts are queued
 * and shown later, one by one, by the same blocking call that the store's question uses.
 */
#include "desktop/sdl_device.h"

#include <iostream>
#include <system_error>
#include <utility>

namespace desktop {
namespace {

std::string language(const Options& options) {
  // Keeps only the language itself: es_ES.UTF-8 becomes es. Without a separator the search gives
  // npos, and the whole text is kept.
  if (options.language) return options.language->substr(0, options.language->find_first_of("_-."));
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  // SDL lists the preferred locale first, and returns null when it knows of none.
  return locales && locales->language ? locales->language : "";
}

/// A folder that cannot be made is reported by the player store, when it fails to open its file.
std::filesystem::path documents(const Options& options) {
  if (options.documents) {
    std::error_code ignored;
    // The overload with an error code does not throw, so a failure here does not stop the start.
    create_directories(*options.documents, ignored);
    return *options.documents;
  }
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "rojalia"));
  // Falls back on the working directory when SDL has no folder to offer.
  return folder ? folder.get() : ".";
}

}  // namespace

SdlDevice::SdlDevice(Window& window, const Options& options)
    : window_(window),
      facts_{.pixels = window.devicePixels(),
             .platform = options.platform,
             .isSimulator = options.simulator,
             .language = language(options),
             .documents = documents(options)} {}

void SdlDevice::openLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    std::cerr << "rojalia: cannot open " << url << ": " << SDL_GetError() << '\n';
}

void SdlDevice::keepAwake() {
  SDL_DisableScreenSaver();
}

void SdlDevice::showPendingAlerts() {
  for (const auto& [title, message, button] : std::exchange(alerts_, {}))
    ask(title, message, {&button, 1});
}

std::optional<int> SdlDevice::ask(const std::string& title, const std::string& message,
                                  std::span<const std::string> buttons) {
  std::vector<SDL_MessageBoxButtonData> data;
  // Each id is the button's position, taken before it is added, so the first gets 0. The captions
  // are not copied: `buttons` must live until the dialog closes.
  for (const std::string& caption : buttons)
    data.push_back({0, static_cast<int>(data.size()), caption.c_str()});
  // Needs at least one button. With Buy and Cancel, Return buys and Escape cancels; a lone button
  // gets both keys.
  data.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  data.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  const SDL_MessageBoxData box{
      .flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      .window = &window_.handle(),
      .title = title.c_str(),
      .message = message.c_str(),
      .numbuttons = static_cast<int>(data.size()),
      .buttons = data.data()};
  // Stays negative when the dialog cannot be shown, and SDL also gives -1 when it is closed
  // without a button; both come back as no choice.
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) std::cerr << title << ": " << message << '\n';
  // The clicks that the window got meanwhile were not meant for the game.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
  return chosen >= 0 ? std::optional(chosen) : std::nullopt;
}

}  // namespace desktop
