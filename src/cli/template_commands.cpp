/*
 * Commands for template files and folders: format reads a form JSON from a file or standard input
 * and prints the model's own JSON of it, init creates the application folders under --documents,
 * and templates lists the valid template names one per line.
 */
#include "template_commands.h"

#include "cli/cli_io.h"
#include "core/model/form_model.h"
#include "core/storage/storage_layout.h"
#include "core/storage/template_listing.h"

namespace quillbox::cli {

int runFormat(const CliArgs &args)
{
    // With no argument, standard input is read.
    const QString path = args.positional.value(0, QStringLiteral("-"));
    QByteArray bytes;
    QString error;
    if (!readInput(path, bytes, error))
        return reportError(error);
    Result<FormModel2> model = FormModel2::fromJsonBytes(bytes);
    if (!model)
        return reportError(model.error());
    writeOut(model->toJsonString().toUtf8());
    return 0;
}

int runInit(const CliArgs &args)
{
    // Only success or failure is reported; the returned layout is not used.
    const Result<StorageLayout> layout = initAppDirectories(args.option("--documents"));
    if (!layout)
        return reportError(layout.error());
    return 0;
}

int runTemplates(const CliArgs &args)
{
    const StorageLayout layout = StorageLayout::forDocumentsDir(args.option("--documents"));
    const Result<QStringList> names = listValidTemplateNames(layout.formTemplatesDir);
    if (!names)
        return reportError(names.error());
    for (const QString &name : *names)
        writeOutLine(name);
    return 0;
}

} // namespace quillbox::cli
