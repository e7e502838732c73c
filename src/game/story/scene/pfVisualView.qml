import Taleon.Kit

Panel {}
