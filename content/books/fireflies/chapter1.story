*background name=bBlack
@author The cat seems to know the way.
