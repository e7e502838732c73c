import Taleon.Kit

Panel { clip: true }
