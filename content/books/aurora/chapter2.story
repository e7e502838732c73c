*background name=bBlack
@author Everything ever left on a train ends up here.
