import Taleon.Scene
import Taleon.Kit

TextField {
    implicitWidth: 640
    placeholder: "Введите текст..."

    Attach { type: "Canvas"; property int order: 9000 }
}
