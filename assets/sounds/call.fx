# The house telephone: two rings of an old desk set. The bell is two partials
# struck alternately twenty times a second, on for 0.4 s, off 0.2 s, on 0.4 s,
# then a pause; the second ring starts at 2.2 s.
aevalsrc=exprs='0.45*(lt(mod(t,2.2),0.4)+between(mod(t,2.2),0.6,1.0))*(lt(t,4.0))*if(lt(mod(t,0.05),0.025),sin(2*PI*1040*t)+0.3*sin(2*PI*3120*t),sin(2*PI*1320*t)+0.3*sin(2*PI*2640*t))':s=22050:d=4.4,
highpass=f=300,
lowpass=f=5000,
aecho=0.8:0.9:15:0.2
