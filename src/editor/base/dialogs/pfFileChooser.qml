import QtQuick
import Taleon.Kit

// Picks a file: the folder's whole path, then the folder above, its folders and its files of one kind.
DialogFrame {
    titleName: "TitleText"
    glyph: "folder"
    closeName: "CloseButton"
    // Tab walks the rows as Up and Down do; Return or Space opens the ringed one.
    keyControls: "Rows"
    // Room for a path of the data folder on a line or two.
    frameWidth: Theme.dialogWidth * 1.8

    Body { name: "FolderText"; color: Theme.gold; wrapMode: Text.WrapAnywhere }
    // The padding keeps the ring of the first and the last row inside the list, which clips what runs past it.
    ScrollList { listName: "Rows"; maxHeight: 1100; showsBar: true; spacing: 0; padding: Theme.gapSmall }
    Caption { name: "NoneText" }
}
