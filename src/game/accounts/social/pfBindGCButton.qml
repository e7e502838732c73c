import QtQuick

BindButtonLook { picture: "trophy" }
