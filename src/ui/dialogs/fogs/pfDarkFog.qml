import Taleon.Kit

Fog {}
