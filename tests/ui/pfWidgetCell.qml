import Taleon.Scene

Button { width: 600; height: 100 }
