#pragma once

#include "cli/cli_args.h"
#include "core/locale/app_locale.h"
#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"
#include "render/page_renderer.h"

#include <QHash>
#include <QString>

namespace quillbox::cli {

// The options shared by the commands that fill in a docket: render and submit.

// "error: REASON" and the exit code of a command used wrongly (2).
int usageError(const QString &reason);

// A template or draft JSON (standard input for "-"), refused when its page cannot be drawn.
Result<FormModel2> readModel(const QString &path);

// --documents, else the user's documents folder, as the application uses it.
StorageLayout layoutOption(const CliArgs &args);
// --locale, else en_US.
AppLocale localeOption(const CliArgs &args);

// Sets the typed inputs named by --value NAME=TEXT. A calculated input is never typed, and a
// name that is no input's, or several inputs', would set nothing or a guess.
Result<void> applyValueOptions(const CliArgs &args, FormModel2 &model);

// Computes the calculated inputs; the error names every input whose formula failed.
Result<void> computeFormulas(FormModel2 &model, const AppLocale &locale);

// --signature WIDGET_ID=PNG: the PNG file of each signature widget named.
using SignatureFiles = QHash<QString, QString>;
Result<SignatureFiles> signatureOptions(const CliArgs &args, const FormModel2 &model);
// The files read, each within its box's limits (a PNG is decoded to whatever size it claims).
Result<SignaturePngs> readSignatures(const SignatureFiles &files, const FormModel2 &model);

} // namespace quillbox::cli
