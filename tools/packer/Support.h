#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

namespace Taleon::Packer {

using Json = nlohmann::ordered_json;

/// Relative paths, sorted so that every run gives the same output, and where each file is on disk.
using FileMap = std::map<QString, QString>;

/// Throws the message; every function of the packer reports failure this way.
[[noreturn]] void Fail(const QString& message);

QByteArray ReadFile(const QString& path);
Json ReadJson(const QString& path);
QByteArray ToBytes(const Json& json);
QString TextOf(const Json& json);

/// Creates the folder if need be. A file that already has these bytes is left alone.
void WriteFile(const QString& path, const QByteArray& bytes);

/// The files below a folder, without hidden files, READMEs and Python's caches.
FileMap ListFiles(const QString& folder);

/// The files below `folder`, with paths relative to it.
FileMap Below(const FileMap& files, const QString& folder);

QString Hash(const QByteArray& bytes);
QString Hash(const FileMap& files);

/// Runs a program to its end and returns what it printed.
QByteArray Run(const QString& program, const QStringList& arguments);

/// Calls `job` with 0 to `count` - 1 on all cores, then rethrows the first failure. Calls may be nested.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

} // namespace Taleon::Packer
