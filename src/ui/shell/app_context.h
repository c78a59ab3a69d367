#pragma once

#include "core/l10n/app_localizations.h"
#include "core/locale/app_settings.h"
#include "core/storage/storage_layout.h"

#include <QString>

#include <functional>
#include <optional>

namespace quillbox {

class Page;
class PageStack;
class PlatformServices;

// The few application-wide values every page needs, handed to each page at creation.
struct AppContext
{
    StorageLayout storage;
    AppSettings *settings = nullptr;
    PlatformServices *platform = nullptr;
    PageStack *pages = nullptr;
    // Opens the help page at a topic (none: the first topic).
    std::function<void(const std::optional<QString> &topicId)> openHelp;

    // Leaves every page for a new home page: after the documents moved, say.
    std::function<void()> showHome;

    // The texts of the current locale (English if the locale has no table).
    AppLocalizations texts() const;
};

} // namespace quillbox
