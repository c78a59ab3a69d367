#pragma once

#include "core/l10n/app_localizations.h"
#include "core/model/form_enums.h"
#include "core/storage/storage_layout.h"

#include <QSize>

#include <optional>

class QWidget;

namespace quillbox {

// The page sizes offered for a new template, in the order they are offered.
enum class SizePreset { portrait, landscape, squareSmall, squareLarge };
inline constexpr SizePreset allSizePresets[] = {SizePreset::portrait, SizePreset::landscape,
                                                SizePreset::squareSmall, SizePreset::squareLarge};
QSize presetSize(SizePreset preset);

// "Select form size": the chosen preset, or nothing when cancelled or dismissed.
std::optional<SizePreset> promptFormSize(QWidget *parent, const AppLocalizations &texts);

// "Select widget / action": the type of the widget to add, or nothing when dismissed.
std::optional<FormWidgetType> pickWidgetType(QWidget *parent, const AppLocalizations &texts);

// "Save Form": the name typed for the template, trimmed, or nothing when cancelled. A name
// that cannot become the template's folder keeps the dialog open with the reason; a
// built-in template's name is let through (it gets its own refusal).
std::optional<QString> askTemplateName(QWidget *parent, const AppLocalizations &texts,
                                       const StorageLayout &layout, const QString &proposed);

// "Cannot overwrite a precedent template" with its one OK button.
void showPrecedentRefusal(QWidget *parent, const AppLocalizations &texts, const QString &name);

// The name of a widget type in the current language ("Text", "Image"...).
QString widgetTypeLabel(FormWidgetType type, const AppLocalizations &texts);

} // namespace quillbox
