*background name=bBlack
@author The pigeons stop in mid-air.
