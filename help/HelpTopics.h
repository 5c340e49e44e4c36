#pragma once

#include <QString>

#include <span>

namespace tabrix {

// The help window's topics and the file in the text folder that explains each. A topic's file is
// fixed by the topic, whatever order the list shows them in.
struct HelpTopic {
    const char* topic;
    const char* file;
};

namespace HelpTopics {

// Every topic, in the order the sorted list shows them (alphabetical without regard to case).
std::span<const HelpTopic> all();
// "\vorn\text\FILE" for a topic, or an empty text for a name that is no topic.
QString pathOf(const QString& topic);
// The Windows path of a file of the text folder, as the help window names it.
QString textFolderPath(const QString& file);

} // namespace HelpTopics

} // namespace tabrix
