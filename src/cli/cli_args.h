#pragma once

#include "core/result.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quillbox::cli {

// The arguments of one command after the command name: positionals, options that take a
// value (repeatable), and whether --help was given.
struct CliArgs
{
    QStringList positional;
    QMap<QString, QStringList> options;
    bool help = false;

    QString option(const QString &name, const QString &fallback = {}) const;
    bool has(const QString &name) const { return options.contains(name); }
};

// Fails on an option that is not in `valueOptions` or lacks its value, or is a flag given a
// value. A flag is recorded with an empty value (see has()). A lone "-" is a positional
// (standard input).
Result<CliArgs> parseCliArgs(const QStringList &arguments, const QSet<QString> &valueOptions,
                             const QSet<QString> &flagOptions = {});

} // namespace quillbox::cli
