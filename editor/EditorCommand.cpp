/*
 * Accessors into the MapEditor's private members, which its friendship with EditorCommand allows;
 * tell forwards to the editor's listener hub.
 */
#include "editor/EditorCommand.h"

#include "editor/MapEditor.h"

Canvas& EditorCommand::canvas() const {
    return editor_.canvas_;
}
MapState& EditorCommand::map() const {
    return editor_.map_;
}
LineSettings& EditorCommand::lines() const {
    return editor_.lines_;
}
Services& EditorCommand::services() const {
    return editor_.services_;
}
SavedState& EditorCommand::saved() const {
    return editor_.saved_;
}
void EditorCommand::tell(const std::function<void(EditorListener&)>& fn) const {
    editor_.tell(fn);
}
