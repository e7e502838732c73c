import Taleon.Scene

Node {}
