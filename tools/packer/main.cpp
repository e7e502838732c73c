/*
 * Takes the folders from the command line, runs one Pack and reports the outcome as the exit code,
 * with the error text on the error stream.
 */
#include "Packer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <iostream>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // This location is common to the user's programs, so the default below adds a folder of its
    // own.
    const QString userCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);

    QCommandLineParser parser;
    parser.setApplicationDescription("Turns content sources into bundles, catalogues and packaged files.");
    parser.addHelpOption();
    parser.addOptions({{"source", "The content sources.", "folder"},
                       {"served", "Receives what the asset server serves.", "folder"},
                       {"packaged", "Receives what ships with the game.", "folder"},
                       {"cache", "Keeps results between runs.", "folder", userCache + "/taleon/pack"}});
    parser.process(application);
    // The cache has a default and is not required. showHelp ends the process, so Pack runs only
    // with all three folders given.
    if (!parser.isSet("source") || !parser.isSet("served") || !parser.isSet("packaged")) {
        parser.showHelp(EXIT_FAILURE);
    }

    try {
        // The values fill Folders by position, and all are strings, so their order must follow its
        // fields.
        Taleon::Packer::Pack(
            {parser.value("source"), parser.value("served"), parser.value("packaged"), parser.value("cache")});
    } catch (const std::exception& error) {
        std::cerr << "taleon-pack: error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
