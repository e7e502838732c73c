import QtQuick

BindButtonLook { picture: "play" }
