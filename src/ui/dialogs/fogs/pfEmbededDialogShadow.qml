import Taleon.Kit

Fog { color: Theme.alpha(Theme.fog, 0.45) }
