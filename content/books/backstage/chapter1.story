*background name=bBlack
@author Every trick in the house, in one evening.
