import Taleon.Kit

Panel {
    Plate { radius: 0; topColor: Theme.alpha(Theme.mint, 0.15); bottomColor: topColor; edgeColor: Theme.mint }
}
